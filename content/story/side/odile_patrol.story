@Patrol 41 keeper=odile

- bg=shore music=CAPER sound=Gull: Odile patrolled the shore the way other people proofread. | 奥黛尔巡滩的样子，就像别人校对稿子。
odile: We walk the tideline north to south. We do not dawdle. We do not skim stones. | 沿潮线由北向南。不磨蹭。不打水漂。
-: I put the stone back. Then a small gold light crossed the sand in front of us, sideways. | 我把石片放了回去。就在这时，一小点金光从我们面前的沙地上横着走了过去。
odile surprise ?: That thimble is leaving. | 那枚顶针在逃走。
me: There's a hermit crab in it. | 里面住着一只寄居蟹。
odile angry 2: It is lost property. It is not accommodation. After it! | 那是失物，不是客房。追！
- rush: The thimble made for the rocks and dropped into a pool, with the air of someone shutting a door. | 顶针直奔礁石，扑通掉进水洼，那架势像是当面摔上了门。
odile evade: The pool is knee deep. These boots were resoled in October. | 水深及膝。这双靴子十月才换过底。
* odile+15: Offer to hold her boots. | 提出替她拿靴子。
  odile wry: You assume that I am going in. | 你认定我会下水。
  me: You've already undone the laces. | 你鞋带都解开了。
* odile+5: Offer to go in myself. | 提出自己下水。
  odile: That is gallant, but you would hurry him. Hold these. | 很有风度，但你会催它。拿着。
- pic=cha_1_Patrol music=HEARTH: She hitched up the plum coat and waded in. Her toes, I noticed, curled with pleasure in the sand. | 她提起梅紫色的大衣，蹚进水里。我注意到，她的脚趾在沙子里惬意地蜷了蜷。
odile: My sister and I knew every pool on this shore. This one is called the Bishop's Bath. | 这片滩上每个水洼，我和妹妹都认得。这一个叫“主教的澡盆”。
-: She lifted the thimble. The crab put out one claw and took hold of her glove. | 她拈起顶针。寄居蟹伸出一只钳子，夹住了她的手套。
odile: I could have him out in a moment. And then he would be a soft thing with nowhere to be. | 我一下就能把它弄出来。然后它就成了一个软软的、无处可去的小东西。
-: She considered that for some time. Then she wrote out her smallest label and tied it on. | 她想了好一会儿。然后写了一张最小号的标签，系了上去。
- pic=off show=odile: I read it as it walked away. "Thimble, silver. On loan." | 标签走远之前我看清了上面的字：“顶针，银质。外借中。”
me: When is it due back? | 什么时候到期？
odile smile: When he has outgrown it. One should not ask for a house back any sooner. | 等它住不下的时候。在那之前，不该向人讨回房子。
- reward=9110: She walked home barefoot. At the last bend she picked up my stone and skimmed it. Nine. | 她光着脚走回了家。在最后一个弯道，她捡起我那块石片，随手一甩。九下。
