@Episode 6 number=5

- bg=lamp_room music=CAPER: A hundred and twelve steps up, the great lens turned like a glass beehive. A pair of legs stuck out from under it. | 爬上一百一十二级台阶，巨大的透镜像个玻璃蜂巢一样缓缓转动。底下伸出两条腿。
teo smile enter: {0}! You've come to see her. Six hundred prisms, and I've named them all. That one's Gerald. | {0}！你来看她啦。六百块棱镜，每块我都起了名字。那块叫杰拉德。
me: What's special about Gerald? | 杰拉德有什么特别的？
teo: He's got a bubble in him. He does his best. He's my favourite, but don't let on. | 他肚子里有个气泡，可他很努力。我最喜欢他，别说出去。
me: How do you tell the rest apart? | 其余的你怎么分得清？
teo smile: I pay attention. It isn't hard. You'd be amazed how many people can't be bothered. | 用心看就行了，一点也不难。你都想不到有多少人懒得看。
teo 2: Other lighthouses say "keep off". Ours says "over here". Lost things see it from the bottom of the sea. | 别的灯塔都在说“别过来”，咱们这座说的是“在这儿呢”。失物在海底都看得见。
teo wry: But why wait for the tide? Behold the Mark Nine Long-Range Beckoner. It's the stair sweeper, with a mirror on. | 可为什么要干等潮水呢？请看，第九型远程召唤器。就是扫楼梯机加了面镜子。
teo: It narrows the beam to a needle. We point it at the sea and fish up another green one. Then we'll have data! | 它能把光束收成一根针。对准海面，再钓一件绿的上来，咱们就有数据了！
me: Does Odile know? | 奥黛尔知道吗？
teo evade sweat: Odile knows so many things. It seemed unkind to add one. | 奥黛尔要知道的事已经那么多了，再添一件，我于心不忍。
* teo+15: Which lever is mine? | 哪根拉杆归我？
  teo surprise: Really? People usually say "I'll just be downstairs." | 真的？别人一般都说“我先下楼了”。
  teo laugh: The red one! They're all red. I had a lot of red. | 红的那根！全是红的。我红漆买多了。
* odile+10: I'm writing this in the ledger. | 这事我得记进总账。
  teo wry: She's got to you already. Put "visionary". One S. | 你这么快就被她同化了。记得写上“高瞻远瞩”，别写错字。
- glare sound=Chime clear: The beam drew in, thin and white, and touched the sea a mile out. For a moment it was honestly beautiful. | 光束收拢，又细又白，点在一里之外的海面上。有那么一瞬，它真的很美。
- sound=Wave: Then a small wave stood up out there and started towards us. | 接着，那里立起一道小浪，朝我们来了。
teo surprise ?: That's a lot of something. What would there be a lot of? | 来的东西可不少。什么东西会有那么多？
- shake sound=Crash vibrate=0.4: It broke on the rocks, and the spray went as high as the gallery. It went [i]flump[/i] against the glass. | 浪拍在礁石上，浪花一直溅到灯廊那么高，打在玻璃上，发出[i]噗噗[/i]的闷响。
- fade bg=gallery: Socks. Three hundred and six of them, and no two alike. | 袜子。三百零六只，没有两只是一对的。
teo laugh 2: It works! It's useless, but it works! Did you see? Were you looking? | 成了！虽然没用，但是成了！你看见没有？你刚才在看吗？
-: He asked it laughing. But he had turned right round to check. | 他是笑着问的，可他整个人都转了过来，非要亲眼确认不可。
* teo+15: I was looking the whole time. | 我从头到尾都在看。
  teo surprise: Oh. | 哦。
  teo smile: Well. Good. That's, yes. You've a sock on your shoulder. | 嗯。好。那个，对。你肩膀上有只袜子。
* teo+5: I have to number all of these. | 这些我全得编号。
  teo wry: I'll do the left feet, you do the right. | 左脚的归我，右脚的归你。
- sound=Gull: We were peeling socks off the rail when the Commissioner sailed by, without moving a feather. Teo stopped to watch. | 我们正从栏杆上往下揭袜子，专员滑翔而过，一根羽毛都没动。泰奥停下来看它。
teo: I made one of those once. Tin. It flew eleven yards. | 我做过一只那样的。铁皮的，能飞十米。
me: What happened to it? | 后来呢？
teo evade: Carried off by an eagle, who'd fallen in love with it. I hear they're very happy. | 被一只爱上它的老鹰叼走了。听说它俩过得很幸福。
teo: Funny, though. All that, and not one green. The lamp pulls in anything that's lost. | 不过真怪。这么一大堆，一件绿的都没有。只要是丢了的东西，灯都能招来。
me: So if the lamp didn't pull the pen in... | 那么，如果那支笔不是灯招来的……
teo closed music=UNDERTOW: Then something pushed. | 那就是有什么在后面推它。
odile angry off reward=2003: TEODOR. WHY IS IT RAINING HOSIERY? | 泰奥多尔。天上为什么在下袜子？
