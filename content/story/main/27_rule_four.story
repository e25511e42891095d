@Episode 27 number=22

- bg=stacks music=UNDERTOW: Seventeen days. I couldn't face anyone, so I did what I always do at the end of a job, and tidied my desk. | 还剩十七天。我没脸见人，便照每份工作结束时的老样子，收拾起桌子来。
-: In the ledger there was one red line for the whole winter. Mrs Dunlin's spoon. | 总账上，整个冬天只有一道红线：邓林太太的勺子。
dunlin off memory: [i]I'd never have gone for it on purpose. It's that road, my dear.[/i] | [i]要我专程去领，我是死也不会去的。是那条路的缘故，孩子。[/i]
-: I looked at that for some time. Then I took Mrs Jory's umbrella off its shelf, and put it in the wheelbarrow. | 我对着那道线看了好一会儿。然后从架上取下乔里太太的伞，放进了手推车。
- fade bg=hall show=odile: Odile was sitting on the stairs, in the dark, with her keys in her lap. | 奥黛尔坐在黑暗中的楼梯上，钥匙搁在膝头。
odile: That is number eighty-eight thousand and four, and it is going towards the door. | 那是第八万八千零四号，而它正在朝门口移动。
me: I'm taking it home. They won't come over the road, so I'm going to go over it at them. | 我送它回家。他们不肯走那条路过来，那我就走过去找他们。
odile angry: It has never been done. We keep. They come. If we go knocking on doors with people's griefs, we are making them claim. | 从无此例。我们保管，他们上门。要是捧着别人的伤心事挨家敲门，那就是强迫认领。
* odile+15: Then write me a rule that allows it. | 那就请你写一条允许的规矩。
  odile surprise: One cannot simply write a rule. They are handed down. | 规矩不是说写就写的，是传下来的。
  me: By whom? | 谁传的？
  odile closed: By head keepers. ...Oh, give me the pen. | 历任首席守护人。……唉，把笔给我。
* suyin+15: Being asked isn't being made. | 问一声，不等于强迫。
  suyin: It isn't, Odile. Nobody's ever asked me. I'd say no. But I'd so like to have been asked. | 确实不等于，奥黛尔。从来没人问过我。我会说不要，可我多希望有人问过呀。
  odile sad: ...So should I. Somebody give me a pen. | ……我也是。谁给我一支笔。
- sound=Paper music=GLIMMER show=odile 2: The three rules were painted on a board by the door. She had to write the new one quite small. | 三条规矩漆在门边的一块木板上。新的那条，她只好写得很小。
odile smile: "Four. Anybody may be asked." | “第四，对任何人，都可以问一声。”
teo off: Does that mean we can stop pretending to be asleep? | 这是不是说，我们可以不用装睡了？
- fade bg=causeway music=HEARTH sound=Wave: We crossed at first light. It took four of us to push one umbrella. | 天刚亮我们就过了堤道。一把伞，四个人才推得动。
- fade bg=village sound=Knock: Mr Jory opened his door two inches. His wife had been dead for three years. | 乔里先生把门开了一条缝。他太太过世三年了。
voice: I never sent for that. | 我可没让你们送来。
me: No. You don't have to have it. We were passing, and we wondered if you'd like to. | 是。您不必非收不可。我们正好路过，就想问问您要不要。
-: The door stayed exactly as it was. Up and down the street, curtains were twitching. | 门一动不动。整条街的窗帘都在轻轻抖动。
* posy+10: Show him where Posy mended it. | 给他看波茜补过的地方。
  posy smile: Two new ribs and a patch. I matched the spots. I thought she'd be particular. | 换了两根伞骨，打了一块补丁。圆点我都对齐了，我想她是个讲究人。
  voice: She was. She was that. | 是。她可讲究了。
* bram+15: Have Bram stand between him and the street. | 让布拉姆挡住街上的视线。
  - show=bram: Bram turned round and folded his arms. The street disappeared. | 布拉姆转过身，抱起胳膊。整条街都不见了。
  bram: Nobody's looking. Take your time. | 没人看得见。慢慢来。
- memory sound=Chime music=GLIMMER clear: A hand came out, and lifted the umbrella as if it were an umbrella. | 一只手伸了出来，拿起那把伞，轻得就像拿起一把伞。
voice memory: It's the regatta. It's pouring. She's holding it over the sandwiches, and letting me get wet. Oh, you wicked woman. | 是赛船会那天。下着大雨。她拿伞遮着三明治，让我淋着。哎，你这个坏老太婆。
-: He was laughing, with the tears running into it. He opened the door all the way, to get the umbrella in. | 他笑着，眼泪淌进笑里。为了把伞拿进去，他把门完全打开了。
- sound=Creak: Across a mile of sand, quite distinctly, we heard the tower creak. | 隔着一里沙滩，我们清清楚楚地听见，塔吱呀了一声。
-: Next door, a curtain stopped twitching. Then the window went up. | 隔壁的窗帘不抖了。接着，窗户推开了。
voice: I don't suppose you've got a recorder? It's not important. It had a red tassel. | 你们那儿该不会有支竖笛吧？不要紧的。上面有个红穗子。
teo laugh 2: One down! Ninety-one thousand and eleven to go! Nobody speak to me, I'm having a wheelbarrow idea. | 送走一件！还剩九万一千零一十一件！谁也别跟我说话，我正在想一个关于手推车的点子。
