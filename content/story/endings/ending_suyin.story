@Ending 38 keeper=suyin affection=150

- bg=hall music=GLIMMER: At three o'clock I found her on the sixty-first stair. She was awake, which was how I knew that it was serious. | 三点钟，我在第六十一级楼梯上找到了她。她醒着，所以我知道事情很严重。
suyin: When Teo had my fork, in the water, he kept his thumb on it so that it wouldn't ring. All night. | 那天在水里，泰奥拿着我的音叉，一直用拇指按着，不让它响。按了一整夜。
suyin sad: And I found that I was listening for it. I was so disappointed. Isn't that odd? | 结果我发现自己一直在等它响。我好失望啊。怪不怪？
- irondoor bg=undercroft show=suyin: She left her blanket at the top of the steps. She looked much smaller, and more definite. | 她把毯子留在了台阶顶上。整个人看着小了许多，也清楚了许多。
suyin evade: It's going to be lovely, and then it's going to stop. I may not be very nice for a while. | 它会很美，然后会停。之后一阵子，我可能不太好相处。
*: Stand on her left. | 站到她左边。
  suyin smile: I can't hear you there. I can feel that it's warmer, though. | 你站那儿我听不见。不过我感觉得到，那边暖和些。
*: I'll come to the next bit, too. | 之后那一阵子，我也在。
  suyin smile: It hasn't any chandeliers. All right. | 那一段可没有吊灯哦。好吧。
- memory sound=Chime: She struck it on her knee. | 她在膝上敲响了音叉。
suyin closed memory: Oh. Rain, on both sides. My mother, coming up behind me. The whole orchestra, laid out like a garden. | 啊。雨，两边都有。妈妈从我身后走过来。整个乐队，像花园一样铺开。
suyin pain memory: It's so wide. It was all so [i]wide[/i]. | 好宽啊。原来一切都那么[i]宽[/i]。
- music=off show=suyin closed: The note took a long time to die. I watched it go out of her face. | 那个音过了很久才消失。我看着它从她脸上一点点退去。
suyin sad: There. That's the size of it. | 好了。原来有这么大。
suyin surprise music=GLIMMER: But I wasn't listening. In the memory. I had all that, and I was worrying about my top B. | 可我那时候根本没在听。在那段记忆里，我拥有那一切，却只顾着担心我的高音。
suyin smile: She had two ears, poor thing, and never once heard the sea breathe. I don't think I'd swap. I'd just like to visit. | 可怜的姑娘，她有两只耳朵，却一次也没听过大海呼吸。我想我不会跟她换。偶尔去串个门就好。
- fade bg=stacks music=UNDERTOW show=suyin 2: She took the fork upstairs, and touched its stem to each of the earlies in turn. | 她拿着音叉上了楼，把叉柄依次抵在每一件早到物上。
suyin closed: I needed something true to measure by. Yes. It's the same three notes in all five, and flat by just the same hair. | 我需要一个准音来比。没错。五件里都是同样的三个音，连偏低的那一丝都一样。
suyin: It's one person. The voice gets older from the door to the pen. And after the pen, it doesn't stop. It gets nearer. | 是同一个人。从门到笔，那声音越来越老。到了笔之后，它没有停，而是越来越近。
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
suyin sad: Flat by a hair. You missed us so much that you fell in after, didn't you? | 低了一丝。你太想我们了，所以自己也跟着掉了进来，是不是？
suyin zoom: [F2B84B]There was only one sender, and the sender came too.[-] It's been here since June, counting the mugs. | [F2B84B]寄件人只有一个，而且也跟着来了。[-]它从六月起就在这儿，天天数杯子。
me: Then who is it? You said that you'd heard the tune somewhere else. | 那它是谁？你说过，在别处也听到过那支调子。
suyin smile: I did. But nobody is made to claim. | 是听到过。可是，不强迫任何人认领呀。
- fade bg=shore_night music=GLIMMER sound=Wave: That night she asked me down to the water. She had left the blanket behind again. | 那天夜里，她约我到水边。她又没披毯子。
suyin: I shan't know if I'm in tune. You'll have to tell me about your arms. | 我不会知道自己唱得准不准。你得告诉我，起没起鸡皮疙瘩。
- pic=cha_5_Ending sound=Chime: She sang. Rings of gold went out across the bay, and all along the bottom of the sea, lost things lifted their heads. | 她唱了起来。一圈圈金光在海湾里荡开，海底所有的失物都抬起了头。
-: It began with three notes that I seemed to have known all my life. She had found out where they went next. | 开头的三个音，我好像已经认识了一辈子。而她找到了它们接下来该去的地方。
suyin: Well? | 怎么样？
me: Both arms. And the back of the neck. | 两条胳膊都起了。还有后脖颈。
suyin: Then you'd better stay. I can hear a very long way tonight, and you're in all of it. | 那你最好留下来。今晚我能听到很远很远，每一段里都有你。
suyin reward=9110: A little to the left. | 稍稍靠左一点的地方。
