@Episode 29 number=24

- bg=attic music=GLIMMER: On the twentieth of March I woke before it was light, as I always do on the day before. | 三月二十日，天没亮我就醒了。每到“前一天”，我总是这样。
-: We had done all that six people could. Tomorrow the house would fall, and five people I loved would say that they'd write. | 六个人能做的，我们都做了。明天房子就会倒，我爱着的五个人会说，以后写信。
-: I found that I was dressed. I found that I had written a note. It's wonderful what the hands will do by themselves. | 我发现自己已经穿好了衣服，还写好了字条。手这东西，自己就能干这么多事。
- fade bg=hall: I went down in my socks. On the mat by the front door, somebody had left five things in a row. | 我只穿着袜子下了楼。大门口的垫子上，有人一字排开放了五样东西。
-: A packet of sandwiches. New gloves. A folding compass that also did eggs. A shell. A reference, beautifully blotted. | 一包三明治。一副新手套。一只兼能煮蛋的折叠罗盘。一枚海螺。一封墨迹吸得干干净净的推荐信。
-: They had all got up in the night, separately, to make it easy for me. | 他们都在夜里各自起来过，就为了让我走得容易些。
* odile+10: Read the reference. | 读那封推荐信。
  odile off memory: [i]"{0} is accurate, brave on ledges, and irreplaceable. I do not recommend that you get used to it."[/i] | [i]“{0}做事精确，临檐不惧，无可替代。本人不建议贵方习以为常。”[/i]
* bram+15: Open the sandwiches. | 打开那包三明治。
  -: There were enough for four days. On the paper he had written [i]Mug stays on hook.[/i] | 够吃四天。包装纸上写着：[i]杯子还挂着。[/i]
* suyin+10: Put the shell to my ear. | 把海螺贴到耳边。
  - memory: There was one note in it, sung very softly, and a little flat. | 里面是一个音，唱得很轻，稍稍有点低。
- door bg=causeway music=UNDERTOW sound=Wind: I went anyway. I want that in the record. I picked up my suitcase and went. | 我还是走了。这一点请记录在案：我拎起箱子，走了。
-: The sea had gone out farther than I had ever seen it, like a fist drawn back. | 海水退得前所未有地远，像一只往后收的拳头。
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
-: It was waiting halfway, just where we had first met. It didn't bar the road. It fell in beside me. | 它等在半路上，正是我们初次相遇的地方。它没有拦路，只是跟我并肩走了起来。
me: I'm not being any use. One more pair of hands won't matter. They'd need four hundred. | 我留下也没用。多一双手又能怎样，他们要的是四百双。
me: And it's kinder, really. Nobody has to make a speech. | 而且这样其实更体贴，谁也不用致辞。
lodger: Nice room. | 房间不错。
me: What? | 什么？
lodger: Other end. Nice room. Picture of a boat. | 那一头。房间不错。墙上有幅船的画。
-: Its voice was like a drawer that hadn't been opened for years. | 它的嗓音像一只多年没拉开过的抽屉。
lodger: Nobody drowns. They all get off. It's only that you read about it. In the paper. On the Tuesday. | 没人淹死。都撤出来了。只不过，你是从报上看到的。星期二的报。
lodger zoom: And you think, I'll write. | 然后你想，我会写信的。
me: How do you know? Who [i]are[/i] you? | 你怎么知道？你到底是[i]谁[/i]？
lodger: Tired. | 累了。
-: We had come to the end of the causeway. To the left, the ferry was getting up steam. To the right was the village. | 我们走到了堤道尽头。左边，渡船正在生火。右边是镇子。
-: The Lodger stopped at the last post, as if it had come to the end of a lead. It didn't say "stay" this time. It just looked. | 房客在最后一根路桩旁停住，像是绳子到了头。这一次它没说“留下”，只是看着我。
- clear sound=Bell: The ferry rang its bell. And I thought, with great irritation: [i]if you were on fire, they'd come like a shot.[/i] | 渡船敲响了钟。而我十分恼火地想起一句话：[i]要是你们着了火，他们跑得比谁都快。[/i]
-: All winter we had been offering these people help. Not one of us had thought of needing it. | 整个冬天，我们一心只想着帮这些人。谁也没想过，我们可以开口求他们帮忙。
* all+7: Put down the suitcase. | 放下箱子。
  -: I left it standing in the road. It looked like somebody waiting for a train, and I felt sorry for it. | 我把它留在了路中间。它看上去像个在等火车的人，我有点可怜它。
* all+7: Give the ticket to the Commissioner. | 把船票交给专员。
  - sound=Gull: He inspected both sides, found it in order, and ate it. I left him the suitcase to sit on. | 它正反两面查验一番，认为手续齐全，吃了下去。我把箱子也留给它当座位。
- fade bg=village music=HEARTH sound=Knock: I ran all the way to the bakery. | 我一路跑到面包房。
dunlin ?: You'll miss your boat. | 你要误船了。
me: Mrs Dunlin, my home's going to fall in the sea, and I can't bear it. Please help. | 邓林太太，我的家要掉进海里了，我受不了。求您帮帮我。
-: I had never put "my" in front of "home" before. It came out quite easily, considering. | 我以前从没把“我的”和“家”连在一起说过。没想到，还挺顺口。
dunlin: Well, thank goodness. We've been waiting for one of you to ask since Midwinter. Mind the shop, I'll get my boots. | 谢天谢地。我们从冬至起就等着你们谁来开这个口了。看着店，我去穿靴子。
